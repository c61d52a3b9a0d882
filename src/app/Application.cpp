#include "app/Application.h"

#include "app/Steps.h"
#include "platform/Memory.h"
#include "platform/text/Letters.h"

#include <QGuiApplication>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Quartello_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quartello_CorePlugin)
Q_IMPORT_QML_PLUGIN(Quartello_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Quartello_PagesPlugin)
Q_IMPORT_QML_PLUGIN(Quartello_SelectionPlugin)
Q_IMPORT_QML_PLUGIN(Quartello_AppPlugin)

Application::Application(Platform& platform)
    : m_root(platform, m_protocol)
    , m_pages(new PageHost(m_root))
    , m_steps(std::make_unique<Steps>(m_root, *m_pages))
    , m_window(m_root, *m_pages)
{
}

Application::~Application() = default;

void Application::start()
{
    m_root.steps.start(m_steps->table());
}

void Application::configureQt()
{
    QGuiApplication::setApplicationName("quartello");
    QGuiApplication::setApplicationVersion(PROJECT_VERSION);
    QGuiApplication::setDesktopFileName("quartello");
    // Code that Qt 6.4 compiles just in time can crash the garbage collector, as the PDF module's
    // does on long protocols: no function is called often enough to reach this threshold. Forcing
    // the interpreter instead would also leave unused the bindings that the build compiled to C++.
    // Qt reads this once, for all of its script engines.
    qputenv("QV4_JIT_CALL_THRESHOLD", "2000000000");
    memory::keepLargeBlocks();
    letters::drawWithoutStemDarkening();
}
