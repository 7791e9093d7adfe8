// Chances, comparisons, distances, hit windows, headings, slanted edges, percentages and
// rounding: the small routines that rules everywhere are written in.
#pragma once

struct Game;

// round(x) is floor(x + 0.5): a half always rounds toward plus infinity.
double Round(double x);
// A real stored into a whole-number field: cut toward zero, saturated, NaN as 0.
int TruncInt(double x);

// min + round(r * (max - min)) on the truncated bounds: both ends included, each half as likely
// as an inner value; with max below min the result lies from max to min.
int Rnd(Game& g, double min, double max);
// A real uniform in [min, max).
double RandomDecimal(Game& g, double min, double max);
double RndDec(Game& g, double min, double max);
// An even choice of the two.
double RndOr(Game& g, double optionA, double optionB);

double FindHighest(double numA, double numB);
double FindLowest(double numA, double numB);
double GetDifference(double numA, double numB);
// The larger of the two axis gaps, never the straight-line distance.
double GetDistance(double sourceX, double sourceY, double destX, double destY);
// Whether v lies in low..high, both ends included.
constexpr bool BetweenInclusive(int v, int low, int high) { return v >= low && v <= high; }
// Inclusive windows; the range is a whole number (truncated).
bool Reached(double current, double target, double range);
bool ReachedCord(double sX, double sY, double tX, double tY, double range);

// An angle brought into [0, 360]; 0 and 360 stay as they are.
double CleanAngle(double angle);
// The x and y parts of a step along a heading (degrees clockwise from straight up).
double AdvanceX(double angle, double distance);
double AdvanceY(double angle, double distance);
// The x (or y) of the straight edge from the top corner to the base corner at a height (or x).
double AngleEdgeX(double baseX, double baseY, double topX, double topY, double currentY);
double AngleEdgeY(double baseX, double baseY, double topX, double topY, double currentX);

double PercentOf(double num, double percent);
double GetPercent(double numA, double numB);
// The nearest multiple of `degree`, a half rounding up.
double RoundOff(double num, double degree);
