// The online instruction file: a short text of "|"-separated fields fetched once at start-up,
// which may pick a cross-promotion logo on phones and tablets.
#pragma once

#include <string>
#include <vector>

#include "shell/frontend/link_tables.h"

struct Game;

constexpr int kPromoNumbers = 12;
// The poster of a number past kPromoNumbers: such a number opens the maker's web site.
constexpr int kPromoWebsiteFrame = kPromoNumbers + 1;
constexpr size_t kMaxOnlineBytes = 4096;  // the rest of a longer answer is not read
constexpr size_t kMaxOnlineFields = 64;
constexpr int kMaxOnlineNumber = 9999;    // numbers are clamped to +/- this

// The fields of the instruction file: split at every "|", at most kMaxOnlineFields, read from
// at most kMaxOnlineBytes of the text.
std::vector<std::string> SplitOnlineData(const std::string& text);
// A field read as a whole number: white space around it is ignored, a fraction counts by its
// integer part, anything that is not a number is 0; clamped to +/- kMaxOnlineNumber.
int OnlineNumber(const std::string& field);

// The start-up fetch: forgets any earlier answer and asks the platform for the instruction file
// at `onlineAddress`, at most kMaxOnlineBytes of it.
void StartOnlineFetch(Game& g);
// The platform's answer to a web request, between frames: the instruction file's completion or
// failure when it answers the game's request, ignored otherwise.
void OnlineFileArrived(Game& g, const std::string& url, bool ok, const std::string& text);
// The fetch's completion: keeps the fields and, on Android and iOS, may pick a cross-promotion.
void RetrievedOnlineData(Game& g, const std::string& text);
// The fetch's failure: logged, nothing changes.
void OnlineFailed(Game& g);

// The page link logo 4 opens for cross-promotion `number`.
std::string CrossPromoAddress(const Game& g, int number);
