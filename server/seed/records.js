'use strict';
// The sample records of the three classes the game reads. The cross-promotion entries are
// made-up games of the same maker; the first has a French banner of its own, the second uses
// its English banner in both languages, the third has a French one again.
const credits = [{ Values: 200, chances: 20, isAdsEnable: false }];

const moreGameStatus = [{ Enable: true }];

const moreGames = [
  {
    key: 'murmel',
    textBanner: 'Murmel Drift: roll the marbles home',
    textBannerFr: 'Murmel Drift : ramène les billes',
    storeUrl: 'https://store.example.com/apps/details?id=com.quorvane.murmeldrift',
    banners: {
      en: { title: 'Murmel Drift', tagline: 'Roll every marble home', background: '#3b5bdb', accent: '#ffd43b' },
      fr: { title: 'Murmel Drift', tagline: 'Ramène chaque bille', background: '#3b5bdb', accent: '#ffd43b' },
    },
  },
  {
    key: 'pebblewise',
    textBanner: 'Pebblewise: a calm stacking puzzle',
    textBannerFr: 'Pebblewise : un puzzle d’empilement tout en calme',
    storeUrl: 'https://store.example.com/apps/details?id=com.quorvane.pebblewise',
    banners: {
      en: { title: 'Pebblewise', tagline: 'Stack, balance, breathe', background: '#2b8a3e', accent: '#f08c00' },
    },
  },
  {
    key: 'ondine',
    textBanner: 'Ondine Loop: connect the rivers',
    textBannerFr: 'Ondine Loop : relie les rivières',
    storeUrl: 'https://store.example.com/apps/details?id=com.quorvane.ondineloop',
    banners: {
      en: { title: 'Ondine Loop', tagline: 'Connect all the rivers', background: '#0b7285', accent: '#e64980' },
      fr: { title: 'Ondine Loop', tagline: 'Relie toutes les rivières', background: '#0b7285', accent: '#e64980' },
    },
  },
];

module.exports = { credits, moreGameStatus, moreGames };
