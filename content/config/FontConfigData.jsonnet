// One font serves Korean and English; other scripts reach the system's fonts through fallback.
{ tmpFontInfos: [{ language: 'Korean', langKey: 'kr', fontName: 'NanumSquareRound', fontAsset: 'NanumSquareRound:bold' }] }
