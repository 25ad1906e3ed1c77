/*
 * Looks pictures up by name across the nine group tables and draws each at most once per name and
 * scale, keeping the result in a cache that lives as long as the program.
 */
#include "resources/art/art.h"

#include "resources/art/canvas.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <array>
#include <vector>

namespace art {
namespace {

const std::array<std::span<const Entry> (*)(), 9> kTables = {
    &shellPictures,   &lorentzPictures, &choixPictures,  &experimentsPictures, &convPictures,
    &reboursPictures, &trajecPictures,  &soleilPictures, &lecturePictures};

const Entry* find(std::string_view name)
{
    // Tables are searched in kTables order and the first match wins, so a name repeated in two
    // tables gives the earlier table's picture.
    for (auto table : kTables)
        for (const Entry& e : table())
            if (e.name == name)
                return &e;
    return nullptr;
}

} // namespace

QImage image(std::string_view name, int deviceScale)
{
    static QHash<QPair<QString, int>, QImage> cache;
    const QPair<QString, int> key(QString::fromUtf8(name.data(), qsizetype(name.size())), deviceScale);
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    const Entry* e = find(name);
    QImage img;
    if (e) {
        const ScaleScope scope(deviceScale);
        img = e->draw();
    }
    // Unknown names are cached too, as a null image, so a repeated miss skips the search.
    cache.insert(key, img);
    return img;
}

bool exists(std::string_view name) { return find(name) != nullptr; }

std::vector<std::string_view> names()
{
    std::vector<std::string_view> out;
    for (auto table : kTables)
        for (const Entry& e : table())
            out.push_back(e.name);
    return out;
}

} // namespace art
