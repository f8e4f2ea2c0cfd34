// What the game uses until the remote-configuration service has answered.
[
  { key: 'notice', type: 'String', strValue: '' },
  { key: 'notice_popup', type: 'Bool', boolValue: false },
] + [{ key: survey, type: 'String', strValue: 'https://velmora.example.com/review/' + survey } for survey in ['survey_01', 'survey_02']]
