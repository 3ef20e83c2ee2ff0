#pragma once

class QFont;
class QRect;
class QString;

namespace tk {

// The height of `text` laid out in `r` with `flags` (QFontMetrics::boundingRect), without the
// leading after its last line. Remembered per text, font, width and flags, so that a caption
// repainted unchanged, or a banner's text turning through the same strings, is laid out only
// to be drawn, not measured first each time.
int textBlockHeight(const QFont& font, const QRect& r, int flags, const QString& text);

}  // namespace tk
