#pragma once

#include <QStringList>

namespace hw {

extern const char16_t kMainTemplate[];
extern const char16_t kEventMainTemplate[];
extern const char16_t kLoadLanguageTemplate[];

// The event dispatcher template, with or without the macOS application-menu
// events.
QStringList EventMainTemplate(bool macMenuEvents);

}  // namespace hw
