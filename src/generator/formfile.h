#pragma once
// What a form-designer file says outside its procedures besides the images
// and fonts it loads from files: the images it embeds in its DataSection,
// and the declarations of the event procedures the developer is to write.
// Both are read line by line while the file is converted and settled at the
// end of the file.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace hw {

struct FormVariable;
struct Image;

// "Img_0 = CatchImage(#PB_Any, ?Img_0)" (or "CatchImage(#Img_0, ?Img_0)")
// names the image constant (#Img_0) and its data label; the DataSection line
// "Img_0: : IncludeBinary "go.png"" (label and IncludeBinary may also stand
// on two lines) names the file. Each caught image becomes one image record
// at the place of its catch line, as a LoadImage line would give; the
// variable of a #PB_Any catch becomes a form variable there, as that of
// "Img_0 = LoadImage(#PB_Any, ...)" does.
class EmbeddedImages {
 public:
  EmbeddedImages(QList<Image>& images, QList<FormVariable>& variables) : images_(images), variables_(variables) {}
  // A line outside the procedures.
  void Read(const QString& line);
  // Fills in the files; a catch whose label has no IncludeBinary is dropped,
  // together with its variable.
  void Finish();

 private:
  struct Catch {
    qsizetype index;     // its record in images_
    qsizetype variable;  // its record in variables_, or -1
    QString label;       // upper case
  };
  QList<Image>& images_;
  QList<FormVariable>& variables_;
  QList<Catch> catches_;
  QHash<QString, QString> fileByLabel_;  // upper-case label -> file
  QString pendingLabel_;                 // a "Label:" line waiting for its IncludeBinary
};

// "Declare ButtonNew(EventType)" lines of a form whose procedure the file
// does not define: the designer's event procedures, which the developer
// defines elsewhere.
class FormDeclarations {
 public:
  // A line that opens a procedure, as written in the file.
  void ReadProcedureLine(const QString& line);
  // A line outside the procedures.
  void ReadOutside(const QString& line);
  // Appends the kept declarations (trimmed, in file order) to lines, each
  // procedure once; known holds the upper-case names already declared.
  void Finish(QStringList& lines, QSet<QString>& known) const;

 private:
  struct Declaration {
    QString line;  // trimmed
    QString name;  // upper case
  };
  QList<Declaration> declarations_;
  QSet<QString> defined_;  // upper case
};

}  // namespace hw
