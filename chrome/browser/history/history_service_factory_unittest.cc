/*
 * Checks which profiles share a history service and which get their own. The tests compare the
 * pointers returned by the factory, so "same" here means the very same object and not one with
 * equal contents.
 */
#include "chrome/browser/history/history_service_factory.h"

#include "base/files/file_util.h"
#include "chrome/test/base/testing_profile.h"
#include "components/history/core/browser/history_service.h"
#include "gtest/gtest.h"

namespace {

TEST(HistoryServiceFactoryTest, OneHistoryPerProfileInItsDirectory) {
  TestingProfile profile;
  TestingProfile other;
  history::HistoryService* history = HistoryServiceFactory::GetForProfile(
      &profile, ServiceAccessType::IMPLICIT_ACCESS);
  ASSERT_TRUE(history);
  EXPECT_EQ(history, HistoryServiceFactory::GetForProfile(
                         &profile, ServiceAccessType::EXPLICIT_ACCESS));
  EXPECT_NE(history, HistoryServiceFactory::GetForProfile(
                         &other, ServiceAccessType::IMPLICIT_ACCESS));
  EXPECT_EQ(profile.GetPath().Append("History"), history->history_file());

  // The file is looked for only after a page has been added, so nothing is claimed about its being
  // there earlier.
  history->AddPage(GURL("https://a.test/"), history::Time(),
                   ui::PAGE_TRANSITION_TYPED);
  EXPECT_TRUE(base::PathExists(profile.GetPath().Append("History")));
}

TEST(HistoryServiceFactoryTest, OffTheRecordReadsItsOriginalOnlyExplicitly) {
  TestingProfile profile;
  Profile* otr = profile.GetPrimaryOTRProfile(/*create_if_needed=*/true);
  EXPECT_FALSE(HistoryServiceFactory::GetForProfile(
      otr, ServiceAccessType::IMPLICIT_ACCESS));
  // Has to come before the lookups below, which may create the service. It shows that the refused
  // implicit request did not build one for the original profile as a side effect.
  EXPECT_FALSE(HistoryServiceFactory::GetForProfileIfExists(
      &profile, ServiceAccessType::EXPLICIT_ACCESS));
  EXPECT_EQ(HistoryServiceFactory::GetForProfile(
                &profile, ServiceAccessType::IMPLICIT_ACCESS),
            HistoryServiceFactory::GetForProfile(
                otr, ServiceAccessType::EXPLICIT_ACCESS));
}

}  // namespace
