#pragma once
// The command line's answer to a run's requests: log lines go to standard
// output, one per line.

#include <QTextStream>

#include "core/host.h"

namespace hw {

class CliHost : public RunHost {
 public:
  CliHost(QTextStream& out, QTextStream& err) : out_(out), err_(err) {}
  void Log(const QString& line) override { out_ << line << '\n'; }
  int OpenBindingDialog(int kind, const QStringList& oldEntries, const QStringList& newEntries,
                        QStringList* todo) override;

 private:
  QTextStream& out_;
  QTextStream& err_;
};

}  // namespace hw
