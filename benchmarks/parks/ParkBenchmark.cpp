/// A whole frame of each park with every texture on, from the views that show the most. The costliest should take at
/// most 2 yardsticks.

#include "benchmarks/yardstick/Yardstick.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/stage/ParkStage.h"

namespace {

using namespace ballpark;

void drawPark(benchmark::State& state, LongVec3 eye, LongVec3 point, int zoom)
{
    ParkStage stage;
    stage.enter(static_cast<int>(state.range(0)));
    state.SetLabel(theStadiumList.displayName());
    yardstick::measure(state, [&] { stage.drawFrom(eye, point, zoom); });
}

void everyPark(benchmark::internal::Benchmark* view)
{
    view->DenseRange(0, 23)->MinTime(0.05);
}

BENCHMARK_CAPTURE(drawPark, FromBehindThePlate, LongVec3(0, -2900, 1750), LongVec3(0, 9000, 0), 520)->Apply(everyPark);
BENCHMARK_CAPTURE(drawPark, AtTheGrandstand, LongVec3(0, 5000, 300), LongVec3(0, -3000, 1700), 900)->Apply(everyPark);
BENCHMARK_CAPTURE(drawPark, OverTheFence, LongVec3(0, -2900, 1750), LongVec3(-1500, 10000, 1100), 1850)
    ->Apply(everyPark);

} // namespace

BENCHMARK_MAIN();
