#pragma once

class QFont;
class QRect;
class QString;

namespace tk {

// The height of `text` laid out in `r` with `flags` (QFontMetrics::boundingRect), without the
// leading after its last line. Remembered per text, font, width and flags: a caption repainted
// unchanged, or the banner's text that turns through the same few strings, is laid out once
// more only to be drawn.
int textBlockHeight(const QFont& font, const QRect& r, int flags, const QString& text);

}  // namespace tk
