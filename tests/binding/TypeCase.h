#pragma once

#include <QList>
#include <QString>

/// What one page type must do with its keys, written down without a look at the catalogue.
/// AllTypesTest gives every key its value, looks for it in the view, and reads the page back into
/// an element that has lost all its keys.
struct TypeCase {
    struct Key {
        QString name;
        /// The path below PTY at which `print` shows the value; empty for a key that shows nowhere.
        QString member;
        enum Use { Shown, Stored, Computed } use = Shown;
        /// What the page is given, or for a Computed key what it writes. By default a text of its
        /// own.
        QString value = "Text von " + name;
        /// What the member shows, if that is not the value.
        QString shownAs = value;
    };
    using Keys = QList<Key>;

    int typ;
    Keys keys;

    /// The keys for each number from 1 to `count`, which takes the place of every "#" in them.
    static Keys numbered(int count, const Keys& pattern)
    {
        Keys keys;
        for (int n = 1; n <= count; ++n) {
            for (Key key : pattern) {
                for (QString* text : {&key.name, &key.member, &key.value, &key.shownAs})
                    text->replace('#', QString::number(n));
                keys.append(key);
            }
        }
        return keys;
    }

    /// Numbered check boxes, of which every third is ticked from number `first` on, so that keys
    /// that are mixed up show.
    static Keys ticks(int count, const QString& name, const QString& member, int first = 1)
    {
        Keys keys = numbered(count, {{name, member, Key::Stored, "false"}});
        for (int n = first; n <= count; n += 3)
            keys[n - 1].value = keys[n - 1].shownAs = "true";
        return keys;
    }
};

// The cases of each group of families, one file each in cases/.
QList<TypeCase> deviceCases();
QList<TypeCase> choiceCases();
QList<TypeCase> gridCases();
QList<TypeCase> numberCases();
QList<TypeCase> photoCases();
QList<TypeCase> kitCases();
QList<TypeCase> textCases();
