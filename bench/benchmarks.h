#pragma once

namespace bench {

// The benchmarks, by the names the ratio report pairs them by.
inline constexpr const char* kOpenExam = "exam_screen_opened_with_its_30_pictures";
inline constexpr const char* kDecodeAlone = "decoding_the_30_pictures_alone";
inline constexpr const char* kStartProgram = "start_up/program_to_painted_menu";
inline constexpr const char* kStartBare = "start_up/bare_qt_window";
inline constexpr const char* kExamWaiting = "exam_screen_waiting_for_the_candidate";

inline constexpr int kWaitSeconds = 10;

// Run in this order: each pair's two halves one after the other.
void registerExamOpening();
void registerChildPrograms();

}  // namespace bench
