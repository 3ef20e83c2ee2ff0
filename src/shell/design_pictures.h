#pragma once
#include "toolkit/picture.h"

// Pictures that the screens carry in their designs rather than read from the program folder.
// Drawn once, without text, so that they need no fonts.
namespace shell::pictures {

tk::Picture greenBackArrow();   // 30 x 36: the back buttons of the about and start-question screens
tk::Picture stopSign();         // 32 x 32: the quit button of the about screen
tk::Picture skipArrow();        // 30 x 25: the skip button of the intro screen
tk::Picture yellowBackArrow();  // 55 x 45: the back button of the practical-exam movie screens
tk::Picture photoPlaceholder(); // the login's candidate photo until the sample is asked for
tk::Picture schoolMap();        // 572 x 480: the streets around the school on the procedures page
tk::Picture paperTexture();     // 1024 x 1024, grey-scale: the backdrop screen
tk::Picture pageBackArrow();    // 40 x 40: the study screens' arrows, until the mouse loads their bitmaps
tk::Picture pageForwardArrow(); // 40 x 40
tk::Picture musicNotes();       // 41 x 53: the study screens' picture for changing the music

}  // namespace shell::pictures
