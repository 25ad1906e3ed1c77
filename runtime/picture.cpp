#include "runtime/picture.h"

#include "resources/art/art.h"

namespace rt {

Picture loadPicture(const char* name)
{
    if (!name || !*name)
        return nullptr;
    auto p = std::make_shared<PictureData>();
    p->name = QString::fromUtf8(name);
    p->image = art::image(name);
    return p;
}

} // namespace rt
