// The rating dialog: the texts the game gives it, and what each of its three buttons means for
// the next time the game asks, also after a relaunch.
#include <gtest/gtest.h>

#include "services/RatingDialog.h"
#include "services/StoreLinks.h"
#include "tests/services/HouseHost.h"

namespace tw::test {
namespace {

std::string dialog() { return std::string("stage.") + RatingDialog::kName; }

TEST(RatingDialog, ShowsTheGameTextsAndItsThreeButtons) {
  auto h = houseHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toTitle(*h);
  play(*h, "tap root.Rate_mc");
  ASSERT_TRUE(onStage(*h, RatingDialog::kName));
  struct Text {
    const char* path;
    const char* text;
  } texts[] = {{".title_txt", "Rate This App"},     {".message_txt", "Please rate my app!"},
               {".rate_btn.txt", "Rate Now"},       {".later_btn.txt", "Ask Me Later"},
               {".never_btn.txt", "Don't ask again"}};
  for (const Text& t : texts) EXPECT_EQ(printed(*h, dialog() + t.path)["text"], t.text) << t.path;
  // Nothing under it answers while it asks.
  EXPECT_EQ(tapped(*h, "root.play_btn").rfind(RatingDialog::kName, 0), 0u);
  EXPECT_EQ(rootState(*h)["label"], "playPage");
}

// The back key over the dialog answers as "Ask Me Later": it closes, remembers nothing, and the
// exit panel does not open behind it.
TEST(RatingDialog, BackKeyClosesItAsLater) {
  auto h = houseHost();
  ASSERT_TRUE(h->start()) << h->err.str();
  toTitle(*h);
  const double parkedY = printed(*h, "root.gamesClose_mc")["y"].get<double>();
  play(*h, "tap root.Rate_mc");
  play(*h, "key back");
  EXPECT_FALSE(onStage(*h, RatingDialog::kName));
  EXPECT_EQ(printed(*h, "root.gamesClose_mc")["y"], parkedY);
  EXPECT_FALSE(h->host.runtime().exitRequested());
  play(*h, "tap root.Rate_mc");
  EXPECT_TRUE(onStage(*h, RatingDialog::kName)) << "asks again, as after Ask Me Later";
}

TEST(RatingDialog, EachButtonDecidesWhetherTheNextRequestAsksAgain) {
  struct Case {
    const char* button;
    bool opensStore, asksAgain;
  } cases[] = {{"rate_btn", true, false}, {"later_btn", false, true}, {"never_btn", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    std::filesystem::path save = freshDir("rating-save");
    {
      auto h = houseHost(save);
      ASSERT_TRUE(h->start()) << h->err.str();
      toTitle(*h);
      play(*h, "tap root.Rate_mc");
      play(*h, "tap " + dialog() + "." + c.button);
      EXPECT_FALSE(onStage(*h, RatingDialog::kName));
      EXPECT_EQ(h->links.opened(), c.opensStore ? std::vector<std::string>{settings::kThisGameStoreLink} : std::vector<std::string>{});
      play(*h, "tap root.Rate_mc");
      EXPECT_EQ(onStage(*h, RatingDialog::kName), c.asksAgain);
    }
    // The answer outlives the run, in its own record beside the game's progress.
    auto again = houseHost(save);
    ASSERT_TRUE(again->start()) << again->err.str();
    toTitle(*again);
    play(*again, "tap root.Rate_mc");
    EXPECT_EQ(onStage(*again, RatingDialog::kName), c.asksAgain) << "after a relaunch";
    EXPECT_FALSE(again->host.save().open("Ostrel").has("answer"));
  }
}

}  // namespace
}  // namespace tw::test
