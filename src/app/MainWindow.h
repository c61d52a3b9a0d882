#pragma once

#include <QQuickView>

class MainController;
class PageHost;

/// The one window. It hands the BACK and HOME keys to the root; Escape and the close button are
/// BACK.
class MainWindow : public QQuickView
{
    Q_OBJECT

public:
    static constexpr QSize designSize{800, 1232};

    /// Throws a Failure if the QML does not load.
    MainWindow(MainController& root, PageHost& pages);

    /// Shows the window as large as the design, or as large as the screen allows.
    void showFitted();

private:
    bool event(QEvent* event) override;
    bool takeKey(const QKeyEvent& event);
    void collectAfterTurns(const PageHost& pages);

    MainController& m_root;
    /// How far the last page turn has come: made, then drawn, then its leftovers collected.
    enum class Turn { Shown, Made, Drawn } m_turn = Turn::Shown;
};
