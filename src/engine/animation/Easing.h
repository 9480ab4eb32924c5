#pragma once
// The classic easing curves (Robert Penner's equations), each a pure function of the
// progress t in 0..1 that gives 0 at t = 0 and 1 at t = 1. "in" curves start slowly, "out"
// curves end slowly; back overshoots by 1.70158, elastic swings with a period of 0.3.
namespace engine {

using Easing = double (*)(double t);

namespace easing {

double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double inSine(double t);
double outSine(double t);
double inOutSine(double t);
double inExpo(double t);
double outExpo(double t);
double inOutExpo(double t);
double inElastic(double t);
double outElastic(double t);
double inOutElastic(double t);
double inBack(double t);
double outBack(double t);
double inOutBack(double t);

}  // namespace easing
}  // namespace engine
