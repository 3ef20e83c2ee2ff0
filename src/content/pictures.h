#pragma once
#include <QImage>
#include <QSize>

namespace content {

inline constexpr QSize kQuestionPictureSize{700, 520};
inline constexpr QSize kAnswerPictureSize{700, 520};
inline constexpr QSize kSamplePhotoSize{150, 200};
inline constexpr QSize kArrowSize{40, 40};

enum class Arrow { Back, Forward };

// Drawing text needs a QGuiApplication; these are safe to call from worker threads.
QImage questionPicture(int question, int options);
QImage answerPicture(int question);
QImage samplePhoto();
QImage arrowButton(Arrow direction, bool highlighted);

}  // namespace content
