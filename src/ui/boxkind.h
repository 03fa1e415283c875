#pragma once

// The kinds of message box, named by the rules that decide which box a
// message shows in; the screens show them through the platform (platform.h).
namespace ui {

enum class BoxKind { Plain, Warning, Information, Error };

} // namespace ui
