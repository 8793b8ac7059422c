#pragma once

namespace hw {

extern const char16_t kMainTemplate[];
extern const char16_t kEventMainTemplate[];
extern const char16_t kEventMainMacTemplate[];
extern const char16_t kLoadLanguageTemplate[];

}  // namespace hw
