#pragma once

#include "engine/document/Element.h"

class Choice;
class FlowBox;
class FotoCam;
class TextField;
class View;

/// How all page families map keys to widgets. `PS` is the current page's element.
namespace binding {

/// ("CB%1Value", 3) gives "CB3Value".
QString key(const QString& pattern, qsizetype number);

/// Hides `row` if its key is present and empty; a missing key hides nothing. Returns whether the
/// row is shown, and so is to be filled.
bool showUnlessEmpty(const Element& PS, const QString& key, View& row);

/// Ticks a fresh box if the key is exactly "true".
void restoreTick(const Element& PS, const QString& key, Choice& box);
/// Writes "true" or "false".
void storeTick(Element& PS, const QString& key, const Choice& box);

/// A photo is the keys "Foto" and "Overlay", both with the ending of the box's name.
void restorePhoto(const Element& PS, FotoCam& box);
void storePhotos(Element& PS, const QList<FotoCam*>& boxes);

/// Gives the button the options of the key "AUSWAHL" + `suffix`; without any it stays hidden.
void TextFieldAuswahl(const Element& PS, const QString& suffix, FlowBox& button);

/// Makes the field read-only if `NOEDIT` lists its number.
void TextFieldBGDYN(const Element& PS, qsizetype number, TextField& field);

} // namespace binding
