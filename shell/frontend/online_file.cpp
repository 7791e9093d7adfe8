/*
 * Fetches the instruction file, splits it into fields and turns one of them into a cross-promotion
 * number, for which it later gives a page address. StartOnlineFetch clears the old result and
 * sends the request; the answer comes back through OnlineFileArrived, which passes it on as data
 * or as a failure. The state lives in the game: onlineData holds the raw fields and adCrossover
 * the chosen number, 0 for none. Text from the network is bounded before it is split, and a field
 * that is no number counts as 0.
 */
#include "shell/frontend/online_file.h"

#include <algorithm>
#include <string_view>

#include "platform/text_fields.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/trace.h"

namespace {

// Field positions count from 0, so Android reads the eighth field and iOS the fifth.
constexpr int kAndroidField = 7, kIosField = 4;
constexpr int kAndroid = 2, kIos = 3;
constexpr double kLargeScreenInches = 5;

#define CELLBLOCK_SITE "https://cellblock-game.github.io/"
// The number is turned into text and joined to the literals around it, so it must be written as a
// literal: 3 with "ios.htm" ends in titles/3/ios.htm.
#define CELLBLOCK_TITLE(n, page) CELLBLOCK_SITE "titles/" #n "/" page

// Compares plain ASCII, so neither the locale nor a negative char value matters.
bool Digit(char c) { return c >= '0' && c <= '9'; }

// The address of title `number`'s page in `pages`, the web site when it has none.
std::string TitlePage(const char* const* pages, int number) {
  // The range is tested before the table is read, and an empty entry falls back like a number out
  // of range.
  if (number < 1 || number > kPromoTitles || !pages[number]) return kTitleLinks.website;
  return pages[number];
}

}  // namespace

// The values are matched to the members of TitleLinks by position, so both orders must change
// together. Each table starts with a null entry so that a title number can be its index.
const TitleLinks kTitleLinks = {
    CELLBLOCK_SITE,
    CELLBLOCK_SITE "community.htm",
    CELLBLOCK_SITE "news.htm",
    CELLBLOCK_SITE "announce.htm",
    CELLBLOCK_SITE "desktop.htm",
    {nullptr, CELLBLOCK_TITLE(1, "phone.htm"), CELLBLOCK_TITLE(2, "phone.htm"),
     CELLBLOCK_TITLE(3, "phone.htm"), CELLBLOCK_TITLE(4, "phone.htm"),
     CELLBLOCK_TITLE(5, "phone.htm"), CELLBLOCK_TITLE(6, "phone.htm"),
     CELLBLOCK_TITLE(7, "phone.htm"), CELLBLOCK_TITLE(8, "phone.htm"),
     CELLBLOCK_TITLE(9, "phone.htm"), CELLBLOCK_TITLE(10, "phone.htm")},
    {nullptr, CELLBLOCK_TITLE(1, "tablet.htm"), CELLBLOCK_TITLE(2, "tablet.htm"),
     CELLBLOCK_TITLE(3, "tablet.htm"), CELLBLOCK_TITLE(4, "tablet.htm"),
     CELLBLOCK_TITLE(5, "tablet.htm"), CELLBLOCK_TITLE(6, "tablet.htm"),
     CELLBLOCK_TITLE(7, "tablet.htm"), CELLBLOCK_TITLE(8, "tablet.htm"),
     CELLBLOCK_TITLE(9, "tablet.htm"), CELLBLOCK_TITLE(10, "tablet.htm")},
    {nullptr, CELLBLOCK_TITLE(1, "ios.htm"), CELLBLOCK_TITLE(2, "ios.htm"),
     CELLBLOCK_TITLE(3, "ios.htm"), CELLBLOCK_TITLE(4, "ios.htm"),
     CELLBLOCK_TITLE(5, "ios.htm"), CELLBLOCK_TITLE(6, "ios.htm"),
     CELLBLOCK_TITLE(7, "ios.htm"), CELLBLOCK_TITLE(8, "ios.htm"),
     CELLBLOCK_TITLE(9, "ios.htm"), CELLBLOCK_TITLE(10, "ios.htm")},
    {nullptr, CELLBLOCK_TITLE(1, "android.htm"), CELLBLOCK_TITLE(2, "android.htm"),
     CELLBLOCK_TITLE(3, "android.htm"), CELLBLOCK_TITLE(4, "android.htm"),
     CELLBLOCK_TITLE(5, "android.htm"), CELLBLOCK_TITLE(6, "android.htm"),
     CELLBLOCK_TITLE(7, "android.htm"), CELLBLOCK_TITLE(8, "android.htm"),
     CELLBLOCK_TITLE(9, "android.htm"), CELLBLOCK_TITLE(10, "android.htm")},
    "",
};

std::vector<std::string> SplitOnlineData(const std::string& text) {
  // The text is cut before it is split, so the work stays bounded however long the answer is.
  const std::string_view read = std::string_view(text).substr(0, kMaxOnlineBytes);
  const std::vector<std::string_view> fields = SplitFields(read, '|', LastField::kKept, kMaxOnlineFields);
  // The fields are views into the caller's text; copying them into strings lets the result outlive
  // it.
  return {fields.begin(), fields.end()};
}

int OnlineNumber(const std::string& field) {
  // The file writes plain decimals only: digits with an optional sign and fraction.
  const std::string_view t = TrimField(field);
  // Steps over one sign; a second one, as in "--3", is then no digit and gives 0.
  size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  const size_t digits = i;
  while (i < t.size() && Digit(t[i])) ++i;
  // At least one digit must stand before the point, so ".5" and "-" are 0, while "5." passes as 5.
  if (i == digits) return 0;
  if (i < t.size() && t[i] == '.') ++i;
  while (i < t.size() && Digit(t[i])) ++i;
  int value = 0;
  // Anything left over makes the field no number: "12abc" stops after 2 of 5 characters and gives
  // 0. "3.9" is read to its end and gives 3.
  if (i != t.size() || !ParseWhole(t, -kMaxOnlineNumber, kMaxOnlineNumber, value)) return 0;
  return value;
}

void StartOnlineFetch(Game& g) {
  // Cleared before the request goes out, so a failed fetch cannot leave the last answer in use.
  g.onlineData.clear();
  g.adCrossover = 0;
  // With no address there is nothing to ask for: the answer is a failure and the link logos stay.
  if (g.onlineAddress.empty()) return OnlineFailed(g);
  g.platform.RequestWeb(g.onlineAddress, kMaxOnlineBytes);
}

void OnlineFileArrived(Game& g, const std::string& url, bool ok, const std::string& text) {
  // The second test matters when both addresses are empty and would compare equal.
  if (url != g.onlineAddress || g.onlineAddress.empty()) return;  // nothing the game asked for
  if (ok) {
    RetrievedOnlineData(g, text);
  } else {
    OnlineFailed(g);
  }
}

void RetrievedOnlineData(Game& g, const std::string& text) {
  g.onlineData = SplitOnlineData(text);
  // This copy is for the log alone; the stored fields keep their bytes as received.
  std::string joined;
  for (size_t i = 0; i < g.onlineData.size(); ++i) {
    if (i > 0) joined += ",";
    joined += g.onlineData[i];
  }
  // The text came from the network: control characters would forge or garble lines of the log.
  for (char& ch : joined) {
    // The cast keeps bytes from 0x80 up, which are negative where char is signed, from being taken
    // for control characters.
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ch = ' ';
  }
  Trace(g, "Retrieved data from online: " + joined);
  if (g.optDevice != kAndroid && g.optDevice != kIos) return;
  const size_t field = g.optDevice == kAndroid ? kAndroidField : kIosField;
  // A short file has no such field and leaves the number as it was.
  if (field >= g.onlineData.size()) return;
  const int number = OnlineNumber(g.onlineData[field]);
  // A number other than 0 is taken on one of two outcomes of the draw; for 0 no draw is made.
  // Otherwise the earlier value stays, which StartOnlineFetch has set to 0.
  if (number != 0 && Rnd(g, 0, 1) == 0) g.adCrossover = number;
  // A negative number asks for a title at random: "-1.7" reads as -1 and becomes one of 1 to
  // kPromoTitles.
  if (g.adCrossover < 0) g.adCrossover = Rnd(g, 1, kPromoTitles);
}

void OnlineFailed(Game& g) { Trace(g, "Failed to locate file online"); }

std::string CrossPromoAddress(const Game& g, int number) {
  const bool ios = g.optDevice == kIos;
  const bool large = g.screenSize >= kLargeScreenInches;
  // Devices other than iOS get the Android page for a title. The first group has separate iOS
  // pages for phones and large screens, from 5 inches up, while 5, 6 and 10 have one iOS page for
  // all sizes. Title 3 and numbers 11 and 12 ignore the device, and the rest, such as 13 or -4,
  // open the web site.
  switch (number) {
    case 1: case 2: case 4: case 7: case 9:
      if (ios) return TitlePage(large ? kTitleLinks.iosLarge : kTitleLinks.iosPhone, number);
      return TitlePage(kTitleLinks.android, number);
    case 8:
      // Title 8 shares title 7's iOS editions.
      if (ios) return TitlePage(large ? kTitleLinks.iosLarge : kTitleLinks.iosPhone, 7);
      return TitlePage(kTitleLinks.android, 8);
    case 5: case 6: case 10:
      return TitlePage(ios ? kTitleLinks.iosStore : kTitleLinks.android, number);
    case 3: return kTitleLinks.desktopStore;
    case 11: return kTitleLinks.socialAccount;
    case 12: return kTitleLinks.announcePage;
    default: return kTitleLinks.website;
  }
}
