/*
 * Tests the link to the host application over the automation and window fakes: checking for a
 * running host through its registered class name, fetching the application object, and finding the
 * host's main window. Expectations are read from the shared call log and from the reference counts
 * of the fake objects.
 */
#include <gtest/gtest.h>

#include "host/HostLink.h"
#include "platform/Error.h"
#include "platform/fake/FakePlatform.h"

namespace vosktel {
namespace {

using fake::FakeObject;

struct HostLinkTest : testing::Test {
    fake::FakePlatform fakes;
    host::HostLink link{fakes.automation, fakes.windows};
};

// The class name is resolved before the running-object check, and a missing object answers false
// without raising.
TEST_F(HostLinkTest, RunningCheckIsFalseWithoutARunningObject) {
    EXPECT_FALSE(link.IsHostRunning());
    EXPECT_EQ(fakes.log.Lines(), (std::vector<std::string>{
                                     "automation.ClassIdFromProgId(BricscadApp.AcadApplication)",
                                     "automation.IsActive",
                                 }));
}

TEST_F(HostLinkTest, RunningCheckRaisesOnlyForAnUnregisteredClassName) {
    // Clearing the registered names makes the class lookup fail, which is the only case here that
    // raises.
    fakes.automation.registered.clear();
    try {
        link.IsHostRunning();
        FAIL() << "no error raised";
    } catch (const platform::PlatformError& error) {
        EXPECT_EQ(error.code(), fake::CoInvalidClassString);
        EXPECT_EQ(error.message(), L"OLE エラー 800401f3");
    }
}

// Each call fetches the object again, and each returned holder keeps one reference, so two holders
// count 2 and leaving the scope drops both to 0.
TEST_F(HostLinkTest, ApplicationObjectIsFetchedAfreshAndReleasedByItsOwner) {
    auto app = std::make_shared<FakeObject>("app", fakes.log);
    fakes.automation.active = app;
    {
        auto first = link.GetHostApplication();
        auto second = link.GetHostApplication();
        EXPECT_EQ(app->LiveReferences(), 2);
    }
    EXPECT_EQ(app->LiveReferences(), 0);
    EXPECT_EQ(fakes.log.Count("automation.GetActiveDispatch"), 2u);
}

TEST_F(HostLinkTest, FetchingTheApplicationRaisesWhenTheLookupFails) {
    fakes.automation.active = std::make_shared<FakeObject>("app", fakes.log);
    fakes.automation.dispatchFailure = fake::RpcCallRejected;
    EXPECT_THROW(link.GetHostApplication(), platform::PlatformError);
}

TEST_F(HostLinkTest, MainWindowIsLookedUpByClassName) {
    EXPECT_EQ(link.FindHostMainWindow(), 0u);
    // This window carries the host's class name only as its title, so it must not match; the
    // lookup goes by class.
    fakes.windows.AddTopLevel(L"Other", L"BricscadMainWindow");
    const auto main = fakes.windows.AddTopLevel(L"BricscadMainWindow", L"BricsCAD");
    EXPECT_EQ(link.FindHostMainWindow(), main);
}

}  // namespace
}  // namespace vosktel
