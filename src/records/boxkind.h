#pragma once

// The kinds of message box. The rules decide which box a message shows in
// and name it with this; the screens show it through the platform
// (ui/platform.h). It lives with the records, below every rule, so that no
// rule reaches up into the screens' seam for it.
namespace ui {

enum class BoxKind { Plain, Warning, Information, Error };

} // namespace ui
