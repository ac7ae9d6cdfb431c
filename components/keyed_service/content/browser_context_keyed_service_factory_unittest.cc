/*
 * Tests how per-profile services are built, shared and taken down, using profiles and a log. A
 * TestFactory builds a LoggingService for a context it accepts and counts its builds; the service
 * writes its shutdown and destruction to the fixture's log. When a profile goes out of scope, the
 * BrowserContextDependencyManager drives the factories, and tests compare the log that results.
 * Factories are declared before the profiles, since locals are destroyed in reverse order and a
 * profile needs its factories during teardown.
 */
#include "components/keyed_service/content/browser_context_keyed_service_factory.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/at_exit.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "chrome/browser/profiles/incognito_helpers.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_impl.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "components/keyed_service/content/refcounted_browser_context_keyed_service_factory.h"
#include "components/prefs/pref_service.h"
#include "gtest/gtest.h"

namespace {

using Log = std::vector<std::string>;

// Logs its shutdown (with a preference of its profile, which must still
// stand) and its destruction.
class LoggingService : public KeyedService {
 public:
  // The log and the profile are held as raw pointers. Shutdown() reads the profile, so it must run
  // while the profile's preferences exist; the destructor touches only the log.
  LoggingService(std::string name, Log* log, content::BrowserContext* context)
      : name_(std::move(name)),
        log_(log),
        profile_(Profile::FromBrowserContext(context)) {}
  ~LoggingService() override { log_->push_back(name_ + " destroyed"); }

  void Shutdown() override {
    log_->push_back(name_ + " shutdown " +
                    profile_->GetPrefs()->GetString(prefs::kProfileName));
  }

 private:
  const std::string name_;
  Log* const log_;
  Profile* const profile_;
};

// How a factory treats an off-the-record profile: no service, the original profile's service, or a
// service of its own.
enum class OffTheRecord { kDecline, kRedirect, kOwn };

class TestFactory : public BrowserContextKeyedServiceFactory {
 public:
  TestFactory(const char* name,
              Log* log,
              OffTheRecord off_the_record = OffTheRecord::kDecline)
      : BrowserContextKeyedServiceFactory(name),
        log_(log),
        off_the_record_(off_the_record) {}

  LoggingService* Get(content::BrowserContext* context, bool create = true) {
    return static_cast<LoggingService*>(
        GetServiceForBrowserContext(context, create));
  }

  using BrowserContextKeyedServiceFactory::DependsOn;

  int builds() const { return builds_; }
  void set_build_nothing() { build_nothing_ = true; }

 private:
  content::BrowserContext* GetBrowserContextToUse(
      content::BrowserContext* context) const override {
    switch (off_the_record_) {
      case OffTheRecord::kDecline:
        // Calls the base class so that its default rule is what the test covers.
        return BrowserContextKeyedServiceFactory::GetBrowserContextToUse(
            context);
      case OffTheRecord::kRedirect:
        return GetBrowserContextRedirectedInIncognito(context);
      case OffTheRecord::kOwn:
        return GetBrowserContextOwnInstanceInIncognito(context);
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return nullptr;
  }

  std::unique_ptr<KeyedService> BuildServiceInstanceFor(
      content::BrowserContext* context) const override {
    // Counted before the null return, so a build that yields nothing counts as well. The counter
    // is mutable because this method is const.
    ++builds_;
    if (build_nothing_)
      return nullptr;
    // |context| is the one GetBrowserContextToUse() chose, so with kRedirect the name gets no "
    // otr", even when the off-the-record profile is the one that asked.
    return std::make_unique<LoggingService>(
        name() + (context->IsOffTheRecord() ? " otr" : ""), log_, context);
  }

  Log* const log_;
  const OffTheRecord off_the_record_;
  mutable int builds_ = 0;
  bool build_nothing_ = false;
};

// The private destructor leaves deletion to the reference count, so "shared destroyed" marks the
// moment the last holder lets go.
class SharedService : public RefcountedKeyedService {
 public:
  explicit SharedService(Log* log) : log_(log) {}
  void ShutdownOnUIThread() override { log_->push_back("shared shutdown"); }

 private:
  ~SharedService() override { log_->push_back("shared destroyed"); }

  Log* const log_;
};

class SharedFactory : public RefcountedBrowserContextKeyedServiceFactory {
 public:
  explicit SharedFactory(Log* log)
      : RefcountedBrowserContextKeyedServiceFactory("Shared"), log_(log) {}

  // Returns a counted reference, not a raw pointer, so a caller can keep the service beyond the
  // profile's life.
  scoped_refptr<RefcountedKeyedService> Get(content::BrowserContext* context) {
    return GetServiceForBrowserContext(context, /*create=*/true);
  }

 private:
  scoped_refptr<RefcountedKeyedService> BuildServiceInstanceFor(
      content::BrowserContext* context) const override {
    return base::MakeRefCounted<SharedService>(log_);
  }

  Log* const log_;
};

// The log belongs to the fixture, which outlives the locals of a test body, so services destroyed
// along with a local profile can still write to it.
class BrowserContextKeyedServiceFactoryTest : public testing::Test {
 protected:
  // Factories outlive the profiles that use them.
  Log log_;
};

TEST_F(BrowserContextKeyedServiceFactoryTest, BuildsOnFirstUseAndKeeps) {
  TestFactory factory("A", &log_);
  TestingProfile profile;
  TestingProfile other;

  // Asking without creating leaves no entry behind, so the later call still builds.
  EXPECT_EQ(nullptr, factory.Get(&profile, /*create=*/false));
  EXPECT_EQ(0, factory.builds());
  LoggingService* service = factory.Get(&profile);
  ASSERT_NE(nullptr, service);
  EXPECT_EQ(service, factory.Get(&profile));
  EXPECT_EQ(service, factory.Get(&profile, /*create=*/false));
  EXPECT_EQ(1, factory.builds());

  LoggingService* other_service = factory.Get(&other);
  EXPECT_NE(nullptr, other_service);
  EXPECT_NE(service, other_service);
  EXPECT_EQ(2, factory.builds());
}

TEST_F(BrowserContextKeyedServiceFactoryTest, NoServiceBuiltIsKeptToo) {
  TestFactory factory("A", &log_);
  factory.set_build_nothing();
  TestingProfile profile;
  EXPECT_EQ(nullptr, factory.Get(&profile));
  // The null result was stored like a service, so this call finds the entry and does not build
  // again.
  EXPECT_EQ(nullptr, factory.Get(&profile));
  EXPECT_EQ(1, factory.builds());
}

TEST_F(BrowserContextKeyedServiceFactoryTest, OffTheRecordKinds) {
  struct Case {
    OffTheRecord kind;
    bool has_service;
    bool shares_original;
  } const kCases[] = {
      {OffTheRecord::kDecline, false, false},
      {OffTheRecord::kRedirect, true, true},
      {OffTheRecord::kOwn, true, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    TestFactory factory("A", &log_, c.kind);
    TestingProfile profile;
    Profile* otr = profile.GetPrimaryOTRProfile(/*create_if_needed=*/true);
    LoggingService* original = factory.Get(&profile);
    LoggingService* off_the_record = factory.Get(otr);
    EXPECT_NE(nullptr, original);
    EXPECT_EQ(c.has_service, off_the_record != nullptr);
    // For kDecline the null result differs from |original|, so the expected value is false there
    // too.
    EXPECT_EQ(c.shares_original, off_the_record == original);
  }
}

TEST_F(BrowserContextKeyedServiceFactoryTest,
       ProfileGoesAfterShuttingDownThenDestroyingInDependencyOrder) {
  // Made before what it depends on: the order comes from the edges.
  TestFactory top("Top", &log_);
  TestFactory bottom("Bottom", &log_);
  TestFactory unrelated("Unrelated", &log_);
  top.DependsOn(&bottom);
  {
    TestingProfile profile;
    profile.GetPrefs()->SetString(prefs::kProfileName, "Work");
    // The order of these calls has no effect on the teardown order, which is worked out from the
    // factories alone.
    bottom.Get(&profile);
    top.Get(&profile);
    unrelated.Get(&profile);
  }
  // The factories were added as Top, Bottom, Unrelated. Putting dependencies first gives Bottom,
  // Top, Unrelated, and teardown walks that backwards, once for the shutdowns and once for the
  // destructions. "Work" in the lines shows that the preferences could still be read during
  // shutdown.
  EXPECT_EQ((Log{"Unrelated shutdown Work", "Top shutdown Work",
                 "Bottom shutdown Work", "Unrelated destroyed", "Top destroyed",
                 "Bottom destroyed"}),
            log_);
}

TEST_F(BrowserContextKeyedServiceFactoryTest, DestroyedContextHasNoService) {
  TestFactory factory("A", &log_);
  TestingProfile profile;
  factory.Get(&profile);
  // Called directly, so that the profile is still there to be asked about afterwards.
  BrowserContextDependencyManager::GetInstance()->DestroyBrowserContextServices(
      &profile);
  EXPECT_EQ((Log{"A shutdown ", "A destroyed"}), log_);
  // The entry has been erased, so with |create| true this call would build a new service.
  EXPECT_EQ(nullptr, factory.Get(&profile, /*create=*/false));
}

TEST_F(BrowserContextKeyedServiceFactoryTest, TestingFactoryReplacesBuild) {
  TestFactory factory("A", &log_, OffTheRecord::kRedirect);
  TestingProfile profile;
  factory.Get(&profile);
  ASSERT_EQ(1, factory.builds());

  // The service built before goes; the testing one serves from now on, the
  // off-the-record profile too.
  KeyedService* fake = factory.SetTestingFactoryAndUse(
      &profile, base::BindRepeating(
                    [](Log* log, content::BrowserContext* context)
                        -> std::unique_ptr<KeyedService> {
                      return std::make_unique<LoggingService>("fake", log,
                                                              context);
                    },
                    &log_));
  // Both lines come from the service built before, which was shut down and destroyed before the
  // fake was built.
  EXPECT_EQ((Log{"A shutdown ", "A destroyed"}), log_);
  EXPECT_EQ(fake, factory.Get(&profile));
  // The redirect picks the original profile before any lookup, so the fake kept for |profile| is
  // found.
  EXPECT_EQ(fake, factory.Get(profile.GetPrimaryOTRProfile(true)));
  // The testing factory runs instead of BuildServiceInstanceFor(), where builds are counted.
  EXPECT_EQ(1, factory.builds());

  // A null testing factory: no service at all.
  factory.SetTestingFactory(&profile, {});
  // A null callback stored for the context is not the same as no entry: without one,
  // BuildServiceInstanceFor() would run and the count would reach 2.
  EXPECT_EQ(nullptr, factory.Get(&profile));
  EXPECT_EQ(1, factory.builds());
}

TEST_F(BrowserContextKeyedServiceFactoryTest,
       RefcountedServiceOutlivesItsProfileWhileHeld) {
  SharedFactory factory(&log_);
  scoped_refptr<RefcountedKeyedService> held;
  {
    TestingProfile profile;
    held = factory.Get(&profile);
    EXPECT_EQ(held, factory.Get(&profile));
    // The factory's own map holds the second reference.
    EXPECT_FALSE(held->HasOneRef());
  }
  // The end of the profile shut the service down and dropped the factory's reference, but |held|
  // keeps the object alive, so no destruction is logged yet.
  EXPECT_EQ((Log{"shared shutdown"}), log_);
  EXPECT_TRUE(held->HasOneRef());
  held.reset();
  EXPECT_EQ((Log{"shared shutdown", "shared destroyed"}), log_);
}

TEST_F(BrowserContextKeyedServiceFactoryTest,
       ProfileImplTakesItsServicesAndItsOffTheRecordOnesDown) {
  // Declared first and so destroyed last: exit callbacks registered during the test run after the
  // profile, the factory and the directory are gone.
  base::ShadowingAtExitManager at_exit;
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  TestFactory factory("A", &log_, OffTheRecord::kOwn);
  {
    ProfileImpl profile(dir.GetPath(), "en-US");
    profile.GetPrefs()->SetString(prefs::kProfileName, "Home");
    factory.Get(&profile);
    factory.Get(profile.GetPrimaryOTRProfile(/*create_if_needed=*/true));
  }
  // The off-the-record service is both shut down and destroyed before the original profile's
  // service begins its shutdown, so the two teardowns follow one another and do not interleave.
  EXPECT_EQ((Log{"A otr shutdown ", "A otr destroyed", "A shutdown Home",
                 "A destroyed"}),
            log_);
}

}  // namespace
