#include "cli/clihost.h"

namespace hw {

int CliHost::OpenBindingDialog(int kind, const QStringList& oldEntries, const QStringList& newEntries,
                               QStringList* todo) {
  Q_UNUSED(kind);
  Q_UNUSED(newEntries);
  Q_UNUSED(todo);
  err_ << "hookwright-cli: constants of the previous run are missing and cannot be bound here: "
       << oldEntries.join(QStringLiteral(", ")) << '\n';
  err_.flush();
  return 2;
}

}  // namespace hw
