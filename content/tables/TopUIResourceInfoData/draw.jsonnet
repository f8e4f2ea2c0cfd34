// The counters that pay for drawing again and for an instant patrol.
[
  { uiName: 'ui_random_box_character_result', lineCount: 1, resourceType1: 'gem' },
  { uiName: 'ui_patrol_popup', lineCount: 1, resourceType1: 'energy', resourceType2: 'gold' },
]
