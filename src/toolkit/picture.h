#pragma once
#include <memory>
#include <string>

class QImage;

namespace tk {

// A decoded picture shared by the controls that show it; empty when nothing is shown.
struct Picture {
    std::shared_ptr<const QImage> image;
    std::string path;
    explicit operator bool() const { return image != nullptr; }
};

// Decodes picture files. Throws tk::Error when a file is missing, unreadable or too large.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    virtual Picture load(const std::string& path) = 0;
};

}  // namespace tk
