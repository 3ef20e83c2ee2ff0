#pragma once
#include <string>

// The driving school and the program's maker, as the screens name them. Every name, address,
// number and mail address here is made up.
namespace shell::school {

inline constexpr const char* kName = "TRƯỜNG DẠY LÁI XE MINH HỌA";
inline constexpr const char* kAddress = "Số 0 đường Mẫu, phường Mẫu, thành phố Mẫu";
inline constexpr const char* kPhone = "0000 000 000";
inline constexpr const char* kSecondPhone = "0000 111 111";
inline constexpr const char* kMaker = "Nhóm biên soạn Minh Họa";
inline constexpr const char* kMail = "lienhe@example.com";

// The menus' credit label and their scrolling line of the school's address and numbers.
inline const std::string kCreditLine = std::string(kMaker) + " - " + kPhone;
inline const std::string kContactLine = std::string(kName) + " - Địa chỉ : " + kAddress + " - Điện thoại : " + kPhone +
                                        " - " + kSecondPhone + "                    ";

}  // namespace shell::school
