// Reading touch strokes: which of the points around a spot a stroke ends nearest to.
#pragma once

// The number of the point nearest to (x, y) among those 100 away from (cx, cy): 1 up, 3 right,
// 5 down, 7 left, and with n above 4 also 2 up-right, 4 down-right, 6 down-left, 8 up-left.
int NearestPoint(double cx, double cy, double x, double y, int n);
