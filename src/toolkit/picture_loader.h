#pragma once
#include "toolkit/picture.h"

namespace tk {

// Decodes JPEG and BMP files with Qt's image reader. Pictures that declare more pixels than
// any screen shows are refused before they are decoded, so a hostile file cannot eat memory;
// so are JPEG and BMP files cut short, which a decoder would show padded with grey.
class QtPictureLoader : public PictureLoader {
public:
    static constexpr long long kMaxPixels = 4096LL * 4096LL;
    // Larger pictures are kept at a size no screen area exceeds, so that a sheet of thirty
    // large pictures holds some 230 MiB, not 2 GiB.
    static constexpr int kMaxKeptWidth = 1600, kMaxKeptHeight = 1200;
    static constexpr long long kMaxKeptPixels = 1LL * kMaxKeptWidth * kMaxKeptHeight;
    Picture load(const std::string& path) override;
};

}  // namespace tk
