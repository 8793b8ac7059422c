#pragma once
// The values of a form's geometry and texts: integer arithmetic over
// literals, the names a form procedure defines (its parameters with their
// defaults, assignments such as "FormWindowWidth = 400"), #PB_Ignore and
// the designer's helpers; strings with their escapes and concatenations.
// Everything else (a call of the developer's, a constant of another file)
// has no value here, and the caller says so.

#include <QHash>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace hw {

// What an expression can refer to besides literals.
struct LayoutScope {
  QHash<QString, qint64> names;  // upper-case variable -> value
  // The value of a call the designer's code makes (WindowWidth(#W),
  // GadgetX(#G), ...): the upper-case function name and its argument as
  // written; nothing when it has none.
  std::function<std::optional<qint64>(const QString& function, QStringView argument)> call;
};

// The value #PB_Ignore stands for; callers give it the meaning of its place.
inline constexpr qint64 kLayoutIgnore = -65535;

// The integer value of expr, or nothing when some part of it has none
// (floats are cut towards zero after the arithmetic, as PureBasic stores
// them in an integer argument). Division by zero has no value.
std::optional<qint64> EvaluateInteger(QStringView expr, const LayoutScope& scope);

// The text of a string expression: literals ("..." and ~"..." with their
// escapes) and Chr(n) joined by "+"; nothing when a part is neither.
std::optional<QString> EvaluateString(QStringView expr);

// The text a form shows for an argument: the string's value where it has
// one, else the expression as written.
QString ShownText(QStringView expr);

}  // namespace hw
