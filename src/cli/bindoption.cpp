/*
 * Converts --bind values between text and pairs. ParseBindPair splits "KIND:OLD=NEW" into a
 * BindPair, and BindOptionValue writes a Rename back in the same form. Both take their kind words
 * from BindKindWord.
 */
#include "cli/bindoption.h"

#include <QStringList>

#include "cli/usage.h"

namespace hw {
namespace {

// Indexed by kind minus one, so this order must follow the kind numbers from KindWindow to
// KindGadget.
const char* const kKindWords[] = {"window", "menu", "menuitem", "statusbar", "toolbar", "gadget"};

QString ConstantName(const QString& text) {
  const QString name = text.trimmed();
  return name.startsWith(QLatin1Char('#')) ? name.mid(1).trimmed() : name;
}

bool Fail(QString* error, const QString& reason) {
  if (error) *error = reason;
  return false;
}

}  // namespace

QString BindKindWord(int kind) {
  return kind >= KindWindow && kind <= KindGadget ? QString::fromLatin1(kKindWords[kind - 1]) : QString();
}

bool ParseBindPair(const QString& text, BindPair* pair, QString* error) {
  const qsizetype colon = text.indexOf(QLatin1Char(':'));
  // The '=' is searched for only after the colon, so "x=y:z" fails. With no colon, the colon test
  // rejects the text anyway.
  const qsizetype eq = text.indexOf(QLatin1Char('='), colon + 1);
  if (colon < 0 || eq < 0) return Fail(error, QStringLiteral("--bind \"%1\" is not KIND:OLD=NEW").arg(text));
  const QString kind = text.left(colon).trimmed().toLower();
  pair->kind = 0;
  QStringList words;
  // This loop matches the kind and also gathers every word for the error message. Either the
  // lowered word or the number matches, e.g. "Gadget" or "6" gives KindGadget.
  for (int k = KindWindow; k <= KindGadget; ++k) {
    words.append(BindKindWord(k));
    if (kind == words.last() || kind == QString::number(k)) pair->kind = k;
  }
  if (!pair->kind)
    return Fail(error, QStringLiteral("unknown kind \"%1\": use %2").arg(text.left(colon).trimmed(), ChoiceList(words)));
  pair->oldName = ConstantName(text.mid(colon + 1, eq - colon - 1));
  pair->newName = ConstantName(text.mid(eq + 1));
  if (pair->oldName.isEmpty() || pair->newName.isEmpty())
    return Fail(error, QStringLiteral("--bind \"%1\" needs an old and a new name: KIND:OLD=NEW").arg(text));
  return true;
}

QString BindOptionValue(const Rename& r) {
  return BindKindWord(r.Kind) + QLatin1Char(':') + r.OldName + QLatin1Char('=') + r.NewName;
}

}  // namespace hw
