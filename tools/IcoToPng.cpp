// ico-to-png ICO SIZE PNG: writes the SIZE x SIZE image with the most colours of an ICO file as
// PNG, for the desktop's icon theme.

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: ico-to-png ICO SIZE PNG\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "ico");
    QImage best;
    int bestDepth = -1;
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const int depth = reader.text(QStringLiteral("_q_icoOrigDepth")).toInt();
        const QImage image = reader.read();
        if (image.width() == size && image.height() == size && depth >= bestDepth) {
            best = image;
            bestDepth = depth;
        }
    }
    if (best.isNull() || !best.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "ico-to-png: no %dx%d image in %s\n", size, size, argv[1]);
        return 1;
    }
    return 0;
}
