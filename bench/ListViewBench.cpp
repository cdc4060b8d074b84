/*
 * Compares a scrolling frame of a list of 1,000,000 records with one of 1,000; the limit of 1.2
 * leaves hardly any room for a cost that grows with the number of records.
 */
#include <vector>

#include "Figures.h"
#include "QuorCommon/ListView/CanvasListView.h"

namespace {

using namespace QuorCommon;

Bench::Body ScrollingFrame(int recordCount) {
    return [recordCount](benchmark::State& state) {
        Bench::Sandbox sandbox;
        const auto list = SceneObject::Create("List")->AddComponent<CanvasListView>();
        list->Mask = list->Owner()->AddComponent<Host::RectTransform>();
        list->Mask->Size.y = 1000;
        list->ListViewItem = SceneObject::CreateTemplate("Item")->AddComponent<BaseListViewItem>();
        list->ListViewItem->LineCount = 1;
        list->ListViewItem->ItemHeight = 64;
        list->UpdateList(std::vector<int>(recordCount));
        list->SetScrollPercent(0.5f);

        // To and fro, with a row leaving and a row entering in every frame.
        int frame = 0;
        for (auto _ : state) {
            // Frames 0 to 399 move by 64, frames 400 to 799 back again. A sweep covers 25,600, so
            // from the middle of 1,000 rows, 64,000 high, it reaches neither end.
            list->OnScroll(frame++ / 400 % 2 == 0 ? 64 : -64);
            sandbox.Engine.Frame(0.01f);
        }
    };
}

const Bench::Ratio scrolling("Scrolling frame of a list of 1,000,000 records / of 1,000", 1.2,
                             ScrollingFrame(1'000'000), ScrollingFrame(1'000));

}  // namespace
