#pragma once

#include <QString>

namespace hw {

// The text of an errno code, for the real file system's messages. On
// Windows Qt reads the code as a Windows error code, which means something
// else there: the C runtime words it instead, as POSIX systems do ("Is a
// directory", "File too large").
QString SystemReason(int code);

}  // namespace hw
