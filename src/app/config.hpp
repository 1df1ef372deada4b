#pragma once
#include <array>
#include <string_view>

#include "app/project_version.hpp"

namespace astrolume {

struct WindowConfig {
  std::string_view label;
  std::string_view title;
  int width;
  int height;
  int min_width;
  int min_height;
  bool resizable;
  bool decorations;
  bool visible;
  bool focused;
  bool fullscreen;
  bool maximized;
  bool always_on_top;
  bool skip_taskbar;
  bool drag_and_drop;
  bool zoom_hotkeys;
};

/** Everything the host needs, compiled in: the program reads no file or setting of its own. */
struct AppConfig {
  std::string_view product_name;
  std::string_view version;
  std::string_view identifier;
  std::string_view package_name;
  // The desktop's name for the program: its launcher, icons and software-centre entry,
  // and the program name GTK reports, from which it names the window's class.
  std::string_view application_id;
  std::string_view authors;
  std::string_view description;
  std::string_view dev_url;
  std::string_view frontend_dist;
  std::string_view content_security_policy;  // empty: none, for release and development alike
  std::array<std::string_view, 5> packaging_icons;
  WindowConfig main_window;
};

inline constexpr AppConfig kAppConfig{
    .product_name = "Astrolume",
    .version = kProjectVersion,
    .identifier = "com.astrolume.app",
    .package_name = "astrolume",
    .application_id = "io.github.astrolume.Astrolume",
    .authors = "you",
    .description = "A catalogue of astronomical objects on GTK and WebKitGTK",
    .dev_url = "http://localhost:1420/",
    .frontend_dist = "../dist",
    .content_security_policy = "",
    .packaging_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns",
                        "icons/icon.ico"},
    .main_window =
        {
            .label = "main",
            .title = "Astrolume",
            .width = 1280,
            .height = 840,
            .min_width = 900,
            .min_height = 640,
            .resizable = true,
            .decorations = true,
            .visible = true,
            .focused = true,
            .fullscreen = false,
            .maximized = false,
            .always_on_top = false,
            .skip_taskbar = false,
            .drag_and_drop = true,
            .zoom_hotkeys = false,
        },
};

}  // namespace astrolume
