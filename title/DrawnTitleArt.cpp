/*
 * Hands the picture drawer a function that renders the title picture and the two balloon pointers
 * at a requested scale, matched by resource name; any other name gets a null image.
 */
#include "title/DrawnTitleArt.h"

#include "art/TitleArt.h"
#include "ui/DrawnPictures.h"

#include <QString>

namespace varnok {
namespace {

QImage Draw(const QString& file, double scale) {
    if (file == QLatin1String(":/art/title.png"))
        return art::RenderTitle(scale);
    if (file == QLatin1String(":/art/pointer_title0.png"))
        return art::RenderTitlePointer(0, scale);
    if (file == QLatin1String(":/art/pointer_title1.png"))
        return art::RenderTitlePointer(1, scale);
    return {};
}

} // namespace

void DrawTitleArtAtAnySize() {
    // The static's initializer runs only on the first call, so later calls add no second drawer.
    static const bool added = [] {
        AddPictureDrawer(Draw);
        return true;
    }();
    (void)added;
}

} // namespace varnok
