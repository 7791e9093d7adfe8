#include "platform/text_metrics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each face the texts are drawn in is found by its family, in a file of its own weight.
TEST(FontFacesTest, EveryFamilyTheTextsUseIsFoundByName) {
  const FontFaces faces;
  const std::string regular = FindFontFile(faces.comicRegular);
  const std::string bold = FindFontFile(faces.comicBold);
  const std::string digital = FindFontFile(faces.digital);
  const std::string fallback = FindFontFile(faces.fallback);
  for (const std::string* file : {&regular, &bold, &digital, &fallback}) EXPECT_FALSE(file->empty());
  EXPECT_NE(regular, bold) << "the bold cut is a face of its own";
  EXPECT_NE(regular, digital);
}

// A family that is not installed is not found, though fontconfig offers another in its place; the
// text is then measured in the fallback face, and the trace says once which face is missing.
TEST(FontFacesTest, AMissingFamilyIsReportedOnceAndDrawnInTheFallback) {
  const FontFace missing{"No Such Family Anywhere", false};
  EXPECT_TRUE(FindFontFile(missing).empty());
  EXPECT_FALSE(FindFontFile(missing, true).empty());

  FontFaces faces;
  faces.comicRegular = missing;
  TextMetrics metrics(faces);
  FontFaces fallbackOnly;
  fallbackOnly.comicRegular = fallbackOnly.fallback;
  TextMetrics reference(fallbackOnly);
  std::string problem;
  const double width = metrics.Width(0, 20, false, "Lights out", &problem);
  EXPECT_GT(width, 0);
  EXPECT_EQ(width, reference.Width(0, 20, false, "Lights out"));
  EXPECT_NE(problem.find("No Such Family Anywhere"), std::string::npos) << problem;
  EXPECT_NE(problem.find("DejaVu Sans"), std::string::npos) << problem;
  problem.clear();
  metrics.Width(0, 30, false, "Lights out", &problem);
  EXPECT_TRUE(problem.empty()) << "said once: " << problem;
  // The other faces are found as before.
  EXPECT_GT(metrics.Width(0, 20, true, "Lights out", &problem), 0);
  EXPECT_TRUE(problem.empty()) << problem;
}

}  // namespace
