// Newest first.
[{ strId: '1', ver: 1, allowConnect: true }]
