// The addresses the title screen and the phone calls open: the maker's pages, the store pages
// of each edition and the online instruction file.
#pragma once

constexpr int kPromoTitles = 10;  // cross-promotion numbers 1..10 stand for other titles

// Every address the title screen may open, and where the instruction file is fetched from.
struct TitleLinks {
  const char* website;        // link logo 1
  const char* socialPage;     // link logo 2
  const char* socialAccount;  // link logo 3
  const char* announcePage;   // cross-promotion 12
  const char* desktopStore;   // cross-promotion 3, on every kind
  const char* iosPhone[kPromoTitles + 1];  // the phone edition in the iOS store, by title
  const char* iosLarge[kPromoTitles + 1];  // the large-screen edition
  const char* iosStore[kPromoTitles + 1];  // titles with one iOS edition
  const char* android[kPromoTitles + 1];   // the Android store page, by title
  const char* instructionFile;  // an http or https address; empty: nothing is fetched and the failure path runs
};
extern const TitleLinks kTitleLinks;
