/*
 * Runs FcInit on a new thread and returns a future to wait on.
 */
#include "apps/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace apps {

std::future<void> readFontConfiguration() {
    // std::launch::async forces a real thread, so the read starts now and not when the future is
    // first waited on.
    return std::async(std::launch::async, [] { FcInit(); });
}

}  // namespace apps
