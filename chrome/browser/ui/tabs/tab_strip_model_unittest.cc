/*
 * Checks how inserting, closing, activating and blocking tabs move the strip's indexes, on small
 * strips whose tabs have one-letter hosts. MakeStrip sets up a start state, a test makes its
 * calls, and Describe turns a strip into text such as "abCde", so that order and active tab are
 * compared in one string. The insert and close tests run tables of cases, with a fresh strip for
 * each case so that none sees the effect of another.
 */
#include "chrome/browser/ui/tabs/tab_strip_model.h"

#include <memory>
#include <string>

#include "content/public/browser/web_contents.h"
#include "gtest/gtest.h"
#include "url/gurl.h"

namespace {

// A strip of tabs "a".."e" (their hosts) with |active| active.
std::unique_ptr<TabStripModel> MakeStrip(int count, int active) {
  auto model = std::make_unique<TabStripModel>(nullptr);
  for (int i = 0; i < count; ++i) {
    auto contents = content::WebContents::Create(
        content::WebContents::CreateParams(nullptr));
    contents->GetController().LoadURLWithParams(
        content::NavigationController::LoadURLParams(
            GURL(std::string("https://") + char('a' + i) + ".test/")));
    // The first tab becomes active although it is added in the background; ActivateTabAt() below
    // then moves the mark to |active|.
    model->AppendWebContents(std::move(contents), false);
  }
  model->ActivateTabAt(active);
  return model;
}

// The hosts in order, the active one in capitals.
std::string Describe(const TabStripModel& model) {
  std::string text;
  for (int i = 0; i < model.count(); ++i) {
    char host = model.GetWebContentsAt(i)->GetURL().host()[0];
    // Works for lower-case ASCII letters only: 'c' - 'a' + 'A' gives 'C'.
    text += i == model.active_index() ? char(host - 'a' + 'A') : host;
  }
  return text;
}

TEST(TabStripModelTest, EmptyStripHasNoActiveTab) {
  TabStripModel model(nullptr);
  EXPECT_TRUE(model.empty());
  EXPECT_EQ(TabStripModel::kNoTab, model.active_index());
  EXPECT_EQ(nullptr, model.GetActiveWebContents());
  EXPECT_EQ(nullptr, model.GetWebContentsAt(0));
  EXPECT_FALSE(model.CloseWebContentsAt(0));
  model.ActivateTabAt(0);
  EXPECT_EQ(TabStripModel::kNoTab, model.active_index());
}

TEST(TabStripModelTest, FirstTabBecomesActiveEvenInBackground) {
  std::unique_ptr<TabStripModel> model = MakeStrip(1, 0);
  EXPECT_EQ("A", Describe(*model));
}

TEST(TabStripModelTest, Insert) {
  struct Case {
    int index;
    int add_types;
    const char* result;
  } cases[] = {
      {0, TabStripModel::ADD_NONE, "fabCde"},
      {2, TabStripModel::ADD_NONE, "abfCde"},
      {3, TabStripModel::ADD_NONE, "abCfde"},
      {3, TabStripModel::ADD_ACTIVE, "abcFde"},
      {-1, TabStripModel::ADD_NONE, "abCdef"},
      {99, TabStripModel::ADD_ACTIVE, "abcdeF"},
  };
  // Every case starts from "abCde", active index 2. Inserting at 2 pushes the active tab to index
  // 3 ("abfCde"), while inserting at 3 leaves it at 2 ("abCfde"). Both -1 and 99 end up at index
  // 5, the end.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    std::unique_ptr<TabStripModel> model = MakeStrip(5, 2);
    auto contents = content::WebContents::Create(
        content::WebContents::CreateParams(nullptr));
    contents->GetController().LoadURLWithParams(
        content::NavigationController::LoadURLParams(GURL("https://f.test/")));
    model->InsertWebContentsAt(c.index, std::move(contents), c.add_types);
    EXPECT_EQ(c.result, Describe(*model));
  }
}

TEST(TabStripModelTest, CloseKeepsOrMovesTheActiveTab) {
  struct Case {
    int count;
    int active;
    int close;
    const char* result;
  } cases[] = {
      {3, 1, 1, "aC"},  // The tab taking its place.
      {3, 2, 2, "aB"},  // The last one: the one before.
      {3, 2, 0, "bC"},  // Before the active one.
      {3, 0, 2, "Ab"},  // After it.
      {1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    std::unique_ptr<TabStripModel> model = MakeStrip(c.count, c.active);
    // In the case {3, 2, 0} the active index has to drop from 2 to 1 for "c" to stay active.
    EXPECT_TRUE(model->CloseWebContentsAt(c.close));
    EXPECT_EQ(c.result, Describe(*model));
  }
  // With two tabs, index 2 is the first one past the end.
  EXPECT_FALSE(MakeStrip(2, 0)->CloseWebContentsAt(2));
  EXPECT_FALSE(MakeStrip(2, 0)->CloseWebContentsAt(-1));
}

class BlockedObserver : public TabStripModelObserver {
 public:
  void TabBlockedStateChanged(content::WebContents* contents,
                              int index) override {
    // Indexes are strung together, so "11" below stands for two calls, both for tab 1.
    indexes += std::to_string(index);
  }
  std::string indexes;
};

TEST(TabStripModelTest, BlockedStateChangesAreAnnounced) {
  std::unique_ptr<TabStripModel> model = MakeStrip(2, 0);
  BlockedObserver observer;
  model->AddObserver(&observer);
  model->SetTabBlocked(1, true);
  model->SetTabBlocked(1, true);  // No change.
  // Tab 0 starts unblocked, so this changes nothing either, and index 5 is out of range.
  model->SetTabBlocked(0, false);
  model->SetTabBlocked(5, true);
  EXPECT_TRUE(model->IsTabBlocked(1));
  EXPECT_FALSE(model->IsTabBlocked(0));
  model->SetTabBlocked(1, false);
  EXPECT_EQ("11", observer.indexes);
  // The observer is declared after the model and so is destroyed first; it has to leave the list
  // before that.
  model->RemoveObserver(&observer);
}

}  // namespace
