/*
 * Names the colour values that designs and controls use: two plain colours and the system colours
 * with indices 0x00 to 0x18 in the 0x800000nn form. A design can then ask for a system colour by
 * name, and the platform resolves it, rather than fixing an exact value.
 */
#pragma once
#include <cstdint>

namespace tk {

// 0x00BBGGRR, or 0x800000nn for the system colour with index nn.
using Color = std::uint32_t;

// The top byte is zero, so these are never read as system colours.
constexpr Color kBlack = 0x00000000;
constexpr Color kWhite = 0x00FFFFFF;
// Each system colour's index is one more than the one before it, starting at zero.
constexpr Color kSysScrollBar = 0x80000000;
constexpr Color kSysDesktop = 0x80000001;
constexpr Color kSysActiveTitle = 0x80000002;
constexpr Color kSysInactiveTitle = 0x80000003;
constexpr Color kSysMenu = 0x80000004;
constexpr Color kSysWindow = 0x80000005;
constexpr Color kSysWindowFrame = 0x80000006;
constexpr Color kSysMenuText = 0x80000007;
constexpr Color kSysWindowText = 0x80000008;
constexpr Color kSysTitleText = 0x80000009;
constexpr Color kSysActiveBorder = 0x8000000A;
constexpr Color kSysInactiveBorder = 0x8000000B;
constexpr Color kSysAppWorkspace = 0x8000000C;
constexpr Color kSysHighlight = 0x8000000D;
constexpr Color kSysHighlightText = 0x8000000E;
constexpr Color kSysButtonFace = 0x8000000F;
constexpr Color kSysButtonShadow = 0x80000010;
constexpr Color kSysGrayText = 0x80000011;
constexpr Color kSysButtonText = 0x80000012;
constexpr Color kSysInactiveTitleText = 0x80000013;
constexpr Color kSysButtonHighlight = 0x80000014;
constexpr Color kSys3DDarkShadow = 0x80000015;
constexpr Color kSys3DLight = 0x80000016;
constexpr Color kSysInfoText = 0x80000017;
constexpr Color kSysInfoBackground = 0x80000018;

}  // namespace tk
