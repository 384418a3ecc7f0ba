#include "Icons.h"

#include "Native.h"
#include "Resources.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <map>
#include <memory>

namespace platform {

int BestLargeImage(const unsigned char* data, std::size_t size) {
    auto u16 = [&](std::size_t at) { return data[at] | (data[at + 1] << 8); };
    if (size < 6 || u16(0) != 0 || u16(2) != 1) {
        return -1;
    }
    const int count = u16(4);
    int best = -1, bestBits = -1;
    for (int i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
        if (entry + 16 > size) {
            break;
        }
        const int width = data[entry] ? data[entry] : 256;
        const int height = data[entry + 1] ? data[entry + 1] : 256;
        const int bits = u16(entry + 6);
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

void ReleaseIcons() { LoadedIcons().clear(); }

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
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(resource->data),
                                                     static_cast<qsizetype>(resource->size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    const int best = BestLargeImage(resource->data, resource->size);
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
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
