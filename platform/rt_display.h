#pragma once
// The display: the game composes on a screen image and presents it.
//
// rt_screen makes an image the screen (and the drawing destination); an
// invalid handle raises error 258. rt_display copies the screen image and
// hands the copy to the window thread, which shows the newest presented
// frame about 60 times a second, scaled into the window with its aspect
// kept. The game thread never waits for the window. Until the game's first
// rt_display the platform presents the screen image by itself.
//
// Hardware images drawn onto the screen image since the last rt_display
// form the hardware layer of the frame; the display order puts it beneath
// the screen image (whose transparent pixels show it) or above.
//
// Full screen: `stretch` fills the whole display, `square_pixels` keeps the
// aspect; `smooth` scales with linear filtering instead of nearest pixels.
// Requests are applied by the window thread; rt_get_fullscreen reports a
// pending request before it is applied (0 off, 1 stretch, 2 square pixels).
#include <cstdint>
#include <string_view>

#include "rt_image.h"

void rt_screen(rt_image image, rt_where where = rt_where::current());
rt_image rt_screen_image();
void rt_display();

enum class RtDisplayOrder : std::int32_t { hardware_then_software = 0, software_then_hardware = 1 };
void rt_set_display_order(RtDisplayOrder order);
RtDisplayOrder rt_display_order();

enum class RtFullscreen : std::int32_t { off = 0, stretch = 1, square_pixels = 2 };
void rt_set_fullscreen(RtFullscreen mode, bool smooth);
std::int32_t rt_get_fullscreen();

void rt_set_title(std::string_view title);
void rt_mouse_hide();

// Inside the platform. The backend's service thread calls this every tick:
// until the game's first rt_display it presents the screen image itself.
void rt_display_service_tick();
// Back to the state at program start: the service thread presents again,
// no screen, default display order (tests).
void rt_display_reset();
