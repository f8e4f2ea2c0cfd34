local row(key, isOpen) = { configKey: key, isOpen: isOpen, openDay: '' };

[row(key, true) for key in ['badWordFilter', 'showDamageOnDying']]
+ [row(key, false) for key in ['japanTest', 'englishTest', 'termOnLogin', 'useTimeZone', 'voiceJapanese', 'voiceEnglish']]
+ [row('maxSkillLevel', true) { intValue: 1 }]
