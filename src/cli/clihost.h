#pragma once
// The command line's answer to a run's requests: log lines go to standard
// output, one per line; the binding dialog is answered from --bind pairs.

#include <QList>
#include <QTextStream>

#include "core/host.h"

namespace hw {

struct BindPair {
  int kind = 0;
  QString oldName;
  QString newName;
  bool bound = false;
};

// Parses "KIND:OLD=NEW" (KIND: window, menu, menuitem, statusbar, toolbar,
// gadget or 1-6); false for anything else.
bool ParseBindPair(const QString& text, BindPair* pair);

class CliHost : public RunHost {
 public:
  CliHost(QTextStream& out, QTextStream& err, QList<BindPair> pairs = {}, bool allowUnbound = false)
      : out_(out), err_(err), pairs_(std::move(pairs)), allowUnbound_(allowUnbound) {}
  void Log(const QString& line) override { out_ << line << '\n'; }
  // Binds the kind's pairs in the order given, as the user's Bind would.
  int OpenBindingDialog(int kind, const QStringList& oldEntries, const QStringList& newEntries,
                        QStringList* todo) override;
  // Warns on standard error about pairs that bound nothing.
  void ReportUnusedPairs();

 private:
  QTextStream& out_;
  QTextStream& err_;
  QList<BindPair> pairs_;
  bool allowUnbound_;
};

}  // namespace hw
