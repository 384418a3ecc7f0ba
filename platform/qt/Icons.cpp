#include "Icons.h"

#include "Native.h"
#include "Resources.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform {
namespace {

// ICO files are little-endian.
std::uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// The number of directory entries an ICO file holds in full; 0 when the data is not an ICO.
int IcoEntryCount(const unsigned char* data, std::size_t size) {
    if (size < 6 || U16(data) != 0 || U16(data + 2) != 1) {
        return 0;
    }
    return static_cast<int>(std::min<std::size_t>(U16(data + 4), (size - 6) / 16));
}

// The directory entry of image i: width, height, colours, reserved, planes, bits a pixel,
// the image's length and its offset in the file.
const unsigned char* IcoEntry(const unsigned char* data, int i) {
    return data + 6 + 16 * static_cast<std::size_t>(i);
}

} // namespace

int BestLargeImage(const unsigned char* data, std::size_t size) {
    const int count = IcoEntryCount(data, size);
    int best = -1, bestBits = -1;
    for (int i = 0; i < count; ++i) {
        const unsigned char* entry = IcoEntry(data, i);
        const int width = entry[0] ? entry[0] : 256;
        const int height = entry[1] ? entry[1] : 256;
        const int bits = U16(entry + 6);
        if (width == 32 && height == 32 && bits > bestBits) {
            best = i;
            bestBits = bits;
        }
    }
    return best;
}

namespace {
std::map<UINT, std::unique_ptr<IconData>>& LoadedIcons() {
    static std::map<UINT, std::unique_ptr<IconData>> loaded;
    return loaded;
}
} // namespace

void ReleaseIcons() {
    LoadedIcons().clear();
}

namespace {

// Decodes one palette image of an ICO (1, 4 or 8 bits a pixel, with its AND mask) straight into
// an image: the icons of these programs are all of that kind, and reading them here spares the
// start-up the toolkit's search for an image plugin. Anything else gives a null image.
QImage DecodePaletteImage(const unsigned char* data, std::size_t size, std::size_t offset,
                          std::size_t length) {
    if (offset > size || length > size - offset || length < 40) {
        return {};
    }
    const unsigned char* bmp = data + offset;
    const std::uint32_t headerSize = U32(bmp);
    const int width = static_cast<int>(U32(bmp + 4));
    const int height = static_cast<int>(U32(bmp + 8)) / 2; // the XOR image and the mask
    const int bits = U16(bmp + 14);
    const std::uint32_t compression = U32(bmp + 16);
    if (headerSize != 40 || compression != 0 || width <= 0 || width > 256 || height <= 0 ||
        height > 256 || (bits != 1 && bits != 4 && bits != 8)) {
        return {};
    }
    std::uint32_t colours = U32(bmp + 32);
    if (colours == 0 || colours > (1u << bits)) {
        colours = 1u << bits;
    }
    const std::size_t paletteAt = headerSize;
    const std::size_t pixelsAt = paletteAt + 4 * std::size_t{colours};
    const std::size_t xorStride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const std::size_t andStride = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
    const std::size_t maskAt = pixelsAt + xorStride * height;
    if (maskAt + andStride * height > length) {
        return {};
    }
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bmp + pixelsAt + xorStride * (height - 1 - y); // bottom-up
        const unsigned char* mask = bmp + maskAt + andStride * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int bit = x * bits;
            const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            const bool transparent = (mask[x / 8] >> (7 - x % 8)) & 1;
            const unsigned char* c = bmp + paletteAt + 4 * std::min<unsigned>(index, colours - 1);
            out[x] = transparent ? qRgba(0, 0, 0, 0) : qRgb(c[2], c[1], c[0]);
        }
    }
    return image;
}

} // namespace

std::vector<QImage> DecodeIco(const unsigned char* data, std::size_t size) {
    std::vector<QImage> images;
    const int count = IcoEntryCount(data, size);
    bool complete = true;
    for (int i = 0; i < count; ++i) {
        const unsigned char* entry = IcoEntry(data, i);
        QImage image = DecodePaletteImage(data, size, U32(entry + 12), U32(entry + 8));
        complete = complete && !image.isNull();
        images.push_back(std::move(image));
    }
    if (!complete) {
        images.clear();
        QBuffer buffer;
        buffer.setData(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "ico");
        for (int i = 0; i < reader.imageCount(); ++i) {
            reader.jumpToImage(i);
            images.push_back(reader.read());
        }
    }
    return images;
}

IconData* LoadIconResource(UINT id) {
    auto& loaded = LoadedIcons();
    if (auto it = loaded.find(id); it != loaded.end()) {
        return it->second.get();
    }
    const IconResource* resource = FindIcon(id);
    if (!resource) {
        return nullptr;
    }
    auto icon = std::make_unique<IconData>();
    const std::vector<QImage> images = DecodeIco(resource->data, resource->size);
    const int best = BestLargeImage(resource->data, resource->size);
    for (int i = 0; i < static_cast<int>(images.size()); ++i) {
        const QImage& image = images[i];
        if (image.isNull()) {
            continue;
        }
        if (i == best || (best < 0 && icon->image.isNull())) {
            icon->image = QPixmap::fromImage(image);
        }
        // The 16-colour 32 x 32 image is left out where a richer one of the same size exists.
        if (image.width() != 32 || i == best || best < 0) {
            icon->icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    IconData* result = icon.get();
    loaded.emplace(id, std::move(icon));
    return result;
}

} // namespace platform
