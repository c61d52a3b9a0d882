#pragma once

#include "drive/Hand.h"

#include <QDir>

/// Runs the drive language on a Tablet. docs/TESTING.md describes it.
class Script
{
public:
    /// `include`, `camera` and `server` find their files relative to `folder`.
    Script(Tablet& tablet, const QDir& folder);

    /// The first line that fails throws a Failure with its number and the reason.
    void run(const QString& text);
    void runLine(const QString& line, int number);

private:
    void tap(const QString& path);
    void hold(const QString& arguments);
    void drag(const QString& points);
    void menu(const QString& word);
    void type(const QString& text);
    void key(const QString& name);
    void position(const QString& degrees);
    void wait(const QString& arguments);
    void print(const QString& path);
    void expect(const QString& arguments);
    void shot(const QString& file);
    void launch(const QString&);
    void registerDemo(const QString&);
    void resize(const QString& size);
    void date(const QString& time);
    void camera(const QString& file);
    void server(const QString& command);
    void include(const QString& file);

    Tablet& m_tablet;
    Hand m_hand;
    QDir m_folder;
};
