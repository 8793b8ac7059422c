// Images loaded inline in the form procedures: every distinct file (letter
// case ignored) gets one constant, and the loading call becomes a reference
// to it; the images section then loads them all in one place.

#include <QHash>

#include "core/model.h"
#include "interpreter/passes.h"
#include "core/textops.h"

namespace hw {

void CollectFormImages(Model& m) {
  QHash<QString, QString> byFile;  // upper-cased file -> constant, first record wins
  for (const Image& i : m.Images) {
    const QString key = UpperCase(i.File);
    if (!byFile.contains(key)) byFile.insert(key, i.Name);
  }

  int counter = 0;
  const QChar quote(u'"');
  for (QString& line : m.FormCode) {
    const qsizetype p = FindKeyword(line, u"LOADIMAGE(");
    if (!p) continue;
    const qsizetype a = FindText(line, quote, p) + 1;
    const qsizetype b = FindText(line, quote, a);
    const QString file = MidPart(line, a, b - a);
    const QString key = UpperCase(file);
    QString constant = byFile.value(key);
    if (!byFile.contains(key)) {
      constant = QStringLiteral("#MyImage_") + QString::number(counter++);
      m.Images.append(Image{constant, file});
      byFile.insert(key, constant);
    }
    const qsizetype c = FindText(line, QLatin1Char(')'), p) + 1;
    line = LeftPart(line, p - 1) + QStringLiteral("ImageID(") + constant + QLatin1Char(')') + RestFrom(line, c);
  }
}

}  // namespace hw
