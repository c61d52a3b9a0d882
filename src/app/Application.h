#pragma once

#include "app/MainWindow.h"
#include "core/MainController.h"
#include "engine/ProtocolState.h"
#include "pages/PageHost.h"

class Steps;

/// One launch of quartello on a platform: its state, its steps and its window.
class Application
{
public:
    /// Call it before anything else: the default folders, the script engines and the allocator
    /// depend on it.
    static void configureQt();

    explicit Application(Platform& platform);
    ~Application();

    /// Lets the step machine enter "Start".
    void start();

    MainController& root() { return m_root; }
    PageHost& pages() { return *m_pages; }
    MainWindow& window() { return m_window; }

private:
    ProtocolState m_protocol;
    MainController m_root;
    PageHost* const m_pages;
    const std::unique_ptr<Steps> m_steps;
    MainWindow m_window;
};
